# Debian's Emscripten, for the web preset. Its JavaScript optimiser runs under `node` and needs
# Debian's JavaScript modules; a node that is not Debian's own does not look in /usr/share/nodejs,
# so every compile and link is started with NODE_PATH set, whatever the user's shell has.
# Emscripten calls its target x86 unless told otherwise, which would take the 32-bit x86 flags
# (-msse2) meant for real x86; WebAssembly's arithmetic is IEEE single and double precision already.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
