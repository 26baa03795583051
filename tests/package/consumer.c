/* A program outside the tree that uses the installed library: converts the
   report in its argument and writes the result to standard output. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <quarnxml/conv2.h>

int main(int argc, char **argv) {
    if (argc != 2) return 64;
    FILE *in = fopen(argv[1], "rb");
    if (!in) return 2;
    static char report[1 << 20];
    size_t n = fread(report, 1, sizeof report - 1, in);
    fclose(in);
    report[n] = '\0';

    char *result = NULL, *code = NULL, *message = NULL;
    Conv2("", report, &result, &code, &message);
    int ok = strcmp(code, "0") == 0;
    if (ok)
        fwrite(result, 1, strlen(result), stdout);
    else
        fprintf(stderr, "%s: %s\n", code, message);
    Conv2Free(result);
    Conv2Free(code);
    Conv2Free(message);
    return ok ? 0 : 1;
}
