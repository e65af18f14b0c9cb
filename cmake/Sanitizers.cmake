# ASan + UBSan for every target when TUMBLEPIP_SANITIZE is on.
if(TUMBLEPIP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
