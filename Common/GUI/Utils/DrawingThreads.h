#pragma once

// Qt (6.4) fills large areas with the help of its global thread pool while the GUI thread waits for them. A pool thread
// that cannot start (a thread limit) loses its task, and the GUI thread then waits for ever: every window freezes.
// So the pool's threads are started once, at start, and kept for the process's life; the pool never starts another.
namespace drawing_threads {

inline constexpr int COUNT = 4;
inline constexpr int START_TIMEOUT_MS = 2000;

// GUI thread, before the first window paints. Answers whether all `count` threads started; when not, a large fill
// may hang the GUI thread, and the caller says so.
bool keep_started(int count = COUNT, int timeout_ms = START_TIMEOUT_MS);

}   // namespace drawing_threads
