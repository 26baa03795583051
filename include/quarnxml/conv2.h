/* quarnxml: conversion of regulatory reports between the Quarn text format
   and the regulator's XML format. Plain C interface. */
#ifndef QUARNXML_CONV2_H
#define QUARNXML_CONV2_H

/* On Windows both functions use the WINAPI convention (__stdcall), and the
   DLL exports exactly Conv2 and Conv2Free by these plain names (its .def
   file lists them). A program linked to the static library defines
   QUARNXML_STATIC (the CMake target quarnxml::quarnxml_static does). */
#if defined(_WIN32)
#  define QUARNXML_CALL __stdcall
#  if defined(QUARNXML_BUILDING) || defined(QUARNXML_STATIC)
#    define QUARNXML_API
#  else
#    define QUARNXML_API __declspec(dllimport)
#  endif
#else
#  define QUARNXML_CALL
#  define QUARNXML_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Converts one report, in whichever direction its text says.
   params: the parameter text (may be NULL); input: the whole report,
   windows-1251, up to its terminating zero byte (may be NULL).
   On return *result, *code and *message hold new zero-terminated texts
   allocated by the library; free each with Conv2Free. *code is "0" on
   success, "-1" for refused input, "-2" for an unknown Quarn form and
   "-2222" for any other failure, with the reason in *message. */
QUARNXML_API void QUARNXML_CALL Conv2(const char *params, const char *input,
                                      char **result, char **code, char **message);

/* Releases a text returned by Conv2. NULL is allowed. */
QUARNXML_API void QUARNXML_CALL Conv2Free(char *text);

#ifdef __cplusplus
}
#endif

#endif
