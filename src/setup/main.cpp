/*
 * Runs setup on a temporary SetupApp; the exit status is 0.
 */
#include "setup/setup_app.h"

int main(int argc, char** argv) { vtdsetup::SetupApp(argc, argv).InitInstance(); }
