#pragma once
// The printed board's command-line steps: --print-board and --find-board.
#include "app/CommandLine.h"

// Writes the printable board; 0 when written, 1 otherwise (logged).
int PrintBoard(const CommandLine& cl);
// Prints one JSON line on stdout: {"found":true,"corners":[[x,y],...],"status":2}
// or {"found":false}; 0 when found, 1 when not (or the picture cannot be read).
int FindBoard(const CommandLine& cl);
