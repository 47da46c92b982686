// Number streams: the whitespace-separated decimal integers that every input file is made of.
#pragma once

#include <cstddef>

// One input file read as a sequence of "%d" numbers. The fields belong to the
// reader; callers only pass the stream to the functions below.
struct numin {
    int fd;              // -1 for an in-memory stream
    bool own;            // fd was opened here and is closed by closenums
    bool eof;            // the source has nothing more to give
    unsigned char *buf;  // cap+1 bytes; *end is always a NUL sentinel
    unsigned char *cur;
    unsigned char *end;
    size_t cap;
    void *file;          // the FILE of the stdio build
};

// Opens a file for reading. False when it cannot be opened or read (a
// directory among them); the stream is then closed already.
bool opennums(numin &f, const char *path);

// Reads from a descriptor that is already open, such as standard input.
void fdnums(numin &f, int fd);

// Reads from a copy of a block of memory.
void memnums(numin &f, const char *data, size_t len);

// Reads the next number as fscanf's "%d" does in the C locale, except that a
// number outside the 32-bit range saturates instead of wrapping. Returns what
// fscanf would: 1 for a number, 0 when the stream holds something else, EOF
// when it ends first. On failure v is left unchanged and the stream stands at
// the first character that is not white space (past a lone sign, which stays
// consumed, as in the C library).
int readnum(numin &f, int &v);

// Takes the next byte as fgetc does: the byte, or EOF at the end.
int getbyte(numin &f);

void closenums(numin &f);
