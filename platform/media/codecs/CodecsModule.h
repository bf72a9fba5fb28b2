#pragma once
// What the codecs module's entry returns: its three tables. Shared by the module and the one
// source of the program that opens it.

struct AVFunctions;
struct LameFunctions;
struct CodeFunctions;

struct CodecsModule {
    const AVFunctions* av;
    const LameFunctions* lame;
    const CodeFunctions* codes;
};

#define QUORVEL_CODECS_ENTRY quorvel_codecs_module
