/* A Windows host as the library's users write one: loads the DLL, looks
   Conv2 and Conv2Free up by name and converts reports with them.

     conv2_client DLL LIST

   Each line of LIST is "INPUT<TAB>OUT": INPUT is converted with an empty
   parameter text, and OUT.result, OUT.code and OUT.message receive the three
   texts byte for byte. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* WINAPI must match the DLL's calling convention: on 32-bit Windows a mismatch upsets the stack.
   The three output texts are handed back through Conv2Free. */
typedef void(WINAPI *Conv2Proc)(const char *params, const char *input, char **result, char **code,
                                char **message);
typedef void(WINAPI *Conv2FreeProc)(char *text);

static int Fail(const char *what, const char *detail) {
    fprintf(stderr, "conv2_client: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    return 1;
}

/* Returns a NUL-terminated copy that the caller frees, or NULL when opening, sizing, allocating or
   reading fails. A size of -1 stands for a failed seek or tell. */
static char *ReadAll(const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) return NULL;
    char *text = NULL;
    long size = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    if (size >= 0 && fseek(f, 0, SEEK_SET) == 0 && (text = malloc((size_t)size + 1)) != NULL) {
        if (fread(text, 1, (size_t)size, f) == (size_t)size) {
            text[size] = '\0';
        } else {
            free(text);
            text = NULL;
        }
    }
    fclose(f);
    return text;
}

static int WriteText(const char *base, const char *ext, const char *text) {
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s%s", base, ext);
    FILE *f = fopen(path, "wb");
    if (!f) return 0;
    size_t n = strlen(text);
    int ok = fwrite(text, 1, n, f) == n;
    /* fclose comes first so that the file is closed even after a short write, and a failure to
       flush counts too. */
    return fclose(f) == 0 && ok;
}

int main(int argc, char **argv) {
    if (argc != 3) return Fail("usage: conv2_client DLL LIST", NULL);
    HMODULE dll = LoadLibraryA(argv[1]);
    if (!dll) {
        char code[32];
        snprintf(code, sizeof code, "error %lu", (unsigned long)GetLastError());
        return Fail("LoadLibrary fails", code);
    }
    /* The generic function pointer in between keeps compilers from warning about a cast between
       unlike function types. */
    Conv2Proc conv2 = (Conv2Proc)(void (*)(void))GetProcAddress(dll, "Conv2");
    Conv2FreeProc conv2Free = (Conv2FreeProc)(void (*)(void))GetProcAddress(dll, "Conv2Free");
    if (!conv2 || !conv2Free) return Fail("Conv2 or Conv2Free is not exported by name", NULL);
    /* On 32-bit Windows stdcall decoration adds the bytes of the arguments: five of 4 bytes make
       @20. */
    if (GetProcAddress(dll, "Conv2@20") || GetProcAddress(dll, "_Conv2@20"))
        return Fail("a decorated Conv2 is exported beside the plain name", NULL);

    FILE *list = fopen(argv[2], "rb");
    if (!list) return Fail("cannot open", argv[2]);
    char line[2 * MAX_PATH];
    int cases = 0;
    while (fgets(line, sizeof line, list)) {
        /* The list is opened in binary, so both CRLF and LF endings are cut here. */
        line[strcspn(line, "\r\n")] = '\0';
        char *tab = strchr(line, '\t');
        /* A line without a tab is skipped and not counted. Otherwise the tab becomes a NUL,
           leaving INPUT in line and OUT at tab + 1. */
        if (!tab) continue;
        *tab = '\0';
        char *report = ReadAll(line);
        if (!report) return Fail("cannot read", line);

        /* Starting from NULL shows up an output that Conv2 left unset. */
        char *result = NULL, *code = NULL, *message = NULL;
        conv2("", report, &result, &code, &message);
        /* The input goes before the outputs are read, so they must not point into it. */
        free(report);
        if (!result || !code || !message) return Fail("an output is not set for", line);
        int ok = WriteText(tab + 1, ".result", result) && WriteText(tab + 1, ".code", code) &&
                 WriteText(tab + 1, ".message", message);
        /* The DLL frees its own texts, as its heap may differ from this program's. */
        conv2Free(result);
        conv2Free(code);
        conv2Free(message);
        if (!ok) return Fail("cannot write the outputs of", line);
        ++cases;
    }
    fclose(list);
    /* A DLL that crashes on NULL would end the run before the count is printed. The call has to
       precede FreeLibrary, after which the pointer is no longer valid. */
    conv2Free(NULL);
    FreeLibrary(dll);
    printf("conv2_client: %d reports converted\n", cases);
    return 0;
}
