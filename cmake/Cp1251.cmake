# The library works on windows-1251 bytes and its sources hold Cyrillic
# literals in UTF-8: the compiler must encode narrow literals as windows-1251.
include(CheckCXXSourceCompiles)

function(quarnxml_require_cp1251)
  set(flags -fexec-charset=CP1251)
  set(CMAKE_REQUIRED_FLAGS "-fexec-charset=CP1251")
  check_cxx_source_compiles([=[
    static_assert(sizeof("Это") == 4, "one byte per letter");
    static_assert((unsigned char)"Это"[0] == 0xDD && (unsigned char)"Это"[1] == 0xF2 && (unsigned char)"Это"[2] == 0xEE, "windows-1251");
    int main() { return 0; }
  ]=] QUARNXML_HAVE_CP1251)
  if(NOT QUARNXML_HAVE_CP1251)
    message(FATAL_ERROR
      "quarnxml needs a compiler that encodes narrow string literals as windows-1251 "
      "(GCC with -fexec-charset=CP1251 and iconv support). "
      "The compiler ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} cannot do this.")
  endif()
  set(QUARNXML_CP1251_FLAGS ${flags} PARENT_SCOPE)
endfunction()
