// Dynamic annotation of accessible names: oleacc's property services, there since Windows XP.
#include <initguid.h>  // first: oleacc.h then defines the GUIDs it declares

#include "win32/hue-weaver/accessible_names.h"

#include <objbase.h>
#include <oleacc.h>

namespace hue::win32 {

struct AccessibleNames::Services {
    IAccPropServices* annotations = nullptr;
};

AccessibleNames::AccessibleNames() : services_(std::make_unique<Services>()) {
    // Fails where the thread has no COM apartment; the names are then the window text alone.
    void* annotations = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &annotations)))
        services_->annotations = static_cast<IAccPropServices*>(annotations);
}

AccessibleNames::~AccessibleNames() {
    if (services_->annotations) services_->annotations->Release();
}

void AccessibleNames::Name(HWND control, const std::wstring& name) {
    SetWindowTextW(control, name.c_str());
    if (services_->annotations) {
        services_->annotations->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                               PROPID_ACC_NAME, name.c_str());
    }
}

}  // namespace hue::win32
