/*
 * Hands the command line to varnolt::Main and exits with its result.
 */
#include "app/app_win.h"

int main(int argc, char** argv) { return varnolt::Main(argc, argv); }
