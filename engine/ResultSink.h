#pragma once

#include "ResultLines.h"

namespace quilora {

// Where the lines of a run go: the windows in the program, a recording in tests.
struct ResultSink {
    virtual ~ResultSink() = default;
    virtual void write(const ResultLine &line) = 0;
};

inline void apply(const ResultLines &lines, ResultSink &sink)
{
    for (const ResultLine &line : lines.lines())
        sink.write(line);
}

} // namespace quilora
