# Writes the page's index.html, with the loader inlined, and its service worker, both stamped
# with the size of each of the game's files and a hash of its content that its address carries.
#   cmake -DSOURCE_DIR=platform/web -DWEB_DIR=build/web -P StampPage.cmake
set(files "")
set(build_hashes "")
foreach(name ringroad.js ringroad.wasm ringroad.data)
  file(SIZE ${WEB_DIR}/${name} size)
  file(SHA256 ${WEB_DIR}/${name} hash)
  string(SUBSTRING ${hash} 0 16 version)
  string(APPEND files "${separator}\"${name}\": {\"size\": ${size}, \"version\": \"${version}\"}")
  string(APPEND build_hashes ${hash})
  set(separator ", ")
endforeach()
set(RINGROAD_FILES "{${files}}")
string(SHA256 build "${build_hashes}")
string(SUBSTRING ${build} 0 16 RINGROAD_BUILD)

file(READ ${SOURCE_DIR}/Loader.js RINGROAD_LOADER)
string(CONFIGURE "${RINGROAD_LOADER}" RINGROAD_LOADER @ONLY)
configure_file(${SOURCE_DIR}/index.html ${WEB_DIR}/index.html @ONLY)
configure_file(${SOURCE_DIR}/ServiceWorker.js ${WEB_DIR}/service-worker.js @ONLY)
