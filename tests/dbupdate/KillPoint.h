#pragma once

namespace quilora::dbupdate::testing {

// Puts SQLite's files of this process, for the connections opened from now on, on a layer
// that can end the process at any change to a file (see killAtFileChange()). A killed
// process loses nothing it wrote, only a machine that stops does, so the layer skips the
// syncs, which keeps the many runs of a kill test fast; they still count as changes.
void useKillableFiles();

// Ends the process at once, as a kill would, just before the `n`-th change SQLite makes to a
// file from now on: a write, a sync, a truncation or a deletion. Nothing after it runs and
// nothing is cleaned up. Meant for a forked child of a process that uses killable files.
void killAtFileChange(int n);

} // namespace quilora::dbupdate::testing
