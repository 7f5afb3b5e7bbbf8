#pragma once

#include "ProjectArray.h"

#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quilora {

// Where new empty projects come from (see useEmptyProjectImage). At first the image beside
// the program, mapped privately, so the start costs no time; meanwhile a thread of its own
// checks the whole image against the free-slot bytes and builds the program's sealed copy
// (see SealedEmptyProject). Once the copy is there, new projects map it, and settle() moves
// the projects mapped from the image onto it: from then on no change of the image's file
// reaches a project, and a damaged image none that has been settled.
class EmptyProjectSource {
public:
    explicit EmptyProjectSource(const std::string &image);
    ~EmptyProjectSource();
    EmptyProjectSource(const EmptyProjectSource &) = delete;
    EmptyProjectSource &operator=(const EmptyProjectSource &) = delete;

    // A new empty project, mapped from the copy or the image; empty when neither is there
    // yet, and the caller builds it in memory.
    ProjectArray project();

    // Waits for the check and moves every project mapped from the image onto the copy (see
    // settleEmptyProjects).
    bool settle();

    // Waits until the thread has ended.
    void awaitCheck();

    // A project given back: it no longer needs settling.
    void forget(const TDatavariants *project);

private:
    struct Check;

    bool imageUnchanged() const;

    std::shared_ptr<Check> check_;
    int image_ = -1;
    struct stat opened_ {};
    std::vector<TDatavariants *> fromImage_;
    std::mutex mutex_;
};

} // namespace quilora
