#include <cstdlib>

#include <benchmark/benchmark.h>

#include "host/command_line.h"

// A benchmark that finds that it has not measured what it should throws, and so fails the run.
int main(int argumentCount, char** arguments) {
  return host::RunProgram([&] {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return EXIT_FAILURE;
    return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}
