#pragma once

namespace quilora {

// Puts a replacement service in place for the lifetime of the guard and restores the one
// that was there before, so that a test can answer dialogs or record shell calls without
// leaking into the next test.
template <typename Service, Service *(*Replace)(Service *)> class ScopedReplacement {
public:
    explicit ScopedReplacement(Service &replacement) : previous_(Replace(&replacement)) {}
    ~ScopedReplacement() { Replace(previous_); }
    ScopedReplacement(const ScopedReplacement &) = delete;
    ScopedReplacement &operator=(const ScopedReplacement &) = delete;

private:
    Service *previous_;
};

} // namespace quilora
