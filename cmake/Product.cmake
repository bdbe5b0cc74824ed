# The product's facts in one place: its name, publisher and copyright (read from LICENSE) beside
# the version of project(). They reach the executables' version resources, hue-fade --version,
# and scripts/package (through product.env in the build folder), which names and stamps the
# release artefacts with them.
set(HUE_PRODUCT_NAME "Velmor's Hue-Weaver")
set(HUE_PUBLISHER "The Hue-Weaver developers")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE HUE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
# Windows version resources take four numbers.
set(HUE_VERSION_NUMBERS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")

# The Debian package's maintainer: a name and an address, as Debian's control files want them.
set(HUE_DEB_MAINTAINER "The Hue-Weaver developers <hue-weaver@users.noreply.invalid>")

configure_file(${CMAKE_CURRENT_LIST_DIR}/product.env.in ${PROJECT_BINARY_DIR}/product.env @ONLY)
