/*
 * Runs the application until three documents and a modal dialog are painted.
 */
#include "app/app_win.h"
#include "startup/stopwatch.h"

int main(int argc, char** argv) {
  varnolt::ExitWhenPainted({.documents = 3, .modalDialog = true});
  return varnolt::Main(argc, argv);
}
