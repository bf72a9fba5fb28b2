#pragma once
// What the codecs module's entry returns: its two tables. Shared by the module and the one
// source of the program that opens it.

struct AVFunctions;
struct LameFunctions;

struct CodecsModule {
    const AVFunctions* av;
    const LameFunctions* lame;
};

#define QUORVEL_CODECS_ENTRY quorvel_codecs_module
#define QUORVEL_CODECS_ENTRY_NAME "quorvel_codecs_module"
