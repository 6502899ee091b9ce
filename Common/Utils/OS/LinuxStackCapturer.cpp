#include "Common/Utils/OS/LinuxStackCapturer.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>
#include <semaphore.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <dwarf.h>

#include "Common/Utils/OS/DebugInfoLibrary.h"

namespace {

constexpr int MAX_FRAMES = 128;
// The handler's own frame and the kernel's signal return trampoline.
constexpr int HANDLER_FRAMES = 2;

enum SlotState : int { IDLE = 0, REQUESTED = 1, RECORDING = 2, RECORDED = 3 };

// Preallocated and never freed: a late signal may still write into it after a capture gave up.
struct CaptureSlot {
    std::atomic<int> state{IDLE};
    void* frames[MAX_FRAMES] = {};
    int count = 0;
    sem_t recorded;
    std::mutex capture_lock;   // one capture at a time
    int signal_number = 0;
};

CaptureSlot* g_slot = nullptr;

// Runs on the captured thread; touches only the preallocated slot.
void _on_capture_signal(int)
{
    const int saved_errno = errno;
    int expected = REQUESTED;
    if (g_slot->state.compare_exchange_strong(expected, RECORDING)) {
        g_slot->count = ::backtrace(g_slot->frames, MAX_FRAMES);
        g_slot->state.store(RECORDED);
        ::sem_post(&g_slot->recorded);
    }
    errno = saved_errno;
}

CaptureSlot& _slot()
{
    static CaptureSlot* slot = [] {
        auto* created = new CaptureSlot;
        ::sem_init(&created->recorded, 0, 0);
        // backtrace() loads the unwinder on first use, which must not happen inside the handler.
        void* warm[4];
        ::backtrace(warm, 4);
        created->signal_number = SIGRTMIN + 5;
        g_slot = created;
        struct sigaction action = {};
        action.sa_handler = &_on_capture_signal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(created->signal_number, &action, nullptr);
        return created;
    }();
    return *slot;
}

bool _wait_recorded(CaptureSlot& slot, int timeout_ms)
{
    timespec deadline = {};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += timeout_ms / 1000;
    deadline.tv_nsec += static_cast<long>(timeout_ms % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    while (::sem_clockwait(&slot.recorded, CLOCK_MONOTONIC, &deadline) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

std::string _demangled(const char* name)
{
    if (name == nullptr)
        return "??";
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

struct DwflDeleter {
    const DebugInfoLibrary* dw = nullptr;
    void operator()(Dwfl* dwfl) const { dw->end(dwfl); }
};

using OpenDwfl = std::unique_ptr<Dwfl, DwflDeleter>;

// No value when libdw cannot be loaded or cannot read this process: the frames then name what dladdr knows.
OpenDwfl _open_dwfl()
{
    std::string error;
    const DebugInfoLibrary* dw = debug_info_library(error);
    if (dw == nullptr)
        return OpenDwfl(nullptr, DwflDeleter{});
    OpenDwfl dwfl(dw->begin(&dw->callbacks), DwflDeleter{dw});
    if (!dwfl)
        return dwfl;
    if (dw->linux_proc_report(dwfl.get(), ::getpid()) != 0 || dw->report_end(dwfl.get(), nullptr, nullptr) != 0)
        return OpenDwfl(nullptr, DwflDeleter{});
    return dwfl;
}

// An optimised build inlines library templates into our functions: the line table then names the header of the
// innermost inlined call. The function that holds the address is the enclosing scope that was not inlined; its own
// line is the call site of the outermost inlined scope within it.
bool _resolve_in_containing_function(const DebugInfoLibrary& dw, Dwfl_Module* module, std::uintptr_t address,
                                      StackFrame& frame)
{
    Dwarf_Addr bias = 0;
    Dwarf_Die* cu = dw.module_addrdie(module, address, &bias);
    if (cu == nullptr)
        return false;
    Dwarf_Die* scopes = nullptr;
    const int count = dw.getscopes(cu, address - bias, &scopes);
    if (count <= 0)
        return false;
    std::unique_ptr<Dwarf_Die, decltype(&std::free)> owned_scopes(scopes, &std::free);
    int innermost_inlined = -1;
    for (int i = 0; i < count && innermost_inlined < 0; ++i) {
        const int tag = dw.tag(&scopes[i]);
        if (tag == DW_TAG_subprogram)
            return false;   // not inlined: the line table already names the function's own line
        if (tag == DW_TAG_inlined_subroutine)
            innermost_inlined = i;
    }
    if (innermost_inlined < 0)
        return false;
    // The address scopes stop at the first inlined call; its parents in the concrete tree lead out to the function.
    Dwarf_Die* chain = nullptr;
    const int chain_count = dw.getscopes_die(&scopes[innermost_inlined], &chain);
    if (chain_count <= 0)
        return false;
    std::unique_ptr<Dwarf_Die, decltype(&std::free)> owned_chain(chain, &std::free);
    int outermost_inlined = -1;
    for (int i = 0; i < chain_count; ++i) {
        const int tag = dw.tag(&chain[i]);
        if (tag == DW_TAG_inlined_subroutine)
            outermost_inlined = i;
        else if (tag == DW_TAG_subprogram || tag == DW_TAG_compile_unit)
            break;
    }
    if (outermost_inlined < 0)
        return false;
    Dwarf_Attribute attribute;
    Dwarf_Word call_file = 0;
    Dwarf_Word call_line = 0;
    if (dw.formudata(dw.attr(&chain[outermost_inlined], DW_AT_call_file, &attribute), &call_file) != 0
        || dw.formudata(dw.attr(&chain[outermost_inlined], DW_AT_call_line, &attribute), &call_line) != 0)
        return false;
    Dwarf_Files* files = nullptr;
    if (dw.getsrcfiles(cu, &files, nullptr) != 0)
        return false;
    const char* file = dw.filesrc(files, call_file, nullptr, nullptr);
    if (file == nullptr)
        return false;
    frame.file = file;
    frame.line = static_cast<int>(call_line);
    return true;
}

StackFrame _symbolise(const OpenDwfl& dwfl, std::uintptr_t address)
{
    StackFrame frame;
    if (dwfl) {
        const DebugInfoLibrary& dw = *dwfl.get_deleter().dw;
        if (Dwfl_Module* module = dw.addrmodule(dwfl.get(), address)) {
            frame.function = _demangled(dw.module_addrname(module, address));
            if (!_resolve_in_containing_function(dw, module, address, frame)) {
                if (Dwfl_Line* line = dw.module_getsrc(module, address)) {
                    int line_number = 0;
                    if (const char* file = dw.lineinfo(line, nullptr, &line_number, nullptr, nullptr, nullptr)) {
                        frame.file = file;
                        frame.line = line_number;
                    }
                }
            }
            if (frame.file.empty()) {
                const char* module_name = dw.module_info(module, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr);
                frame.file = module_name != nullptr ? module_name : "??";
            }
            return frame;
        }
    }
    Dl_info info = {};
    if (::dladdr(reinterpret_cast<void*>(address), &info) != 0) {
        frame.function = _demangled(info.dli_sname);
        frame.file = info.dli_fname != nullptr ? info.dli_fname : "??";
    } else {
        frame.function = "??";
        frame.file = "??";
    }
    return frame;
}

}   // namespace

LinuxStackCapturer::LinuxStackCapturer()
    : _target_tid(::gettid())
{
    _slot();
}

void LinuxStackCapturer::prepare()
{
    std::string error;
    debug_info_library(error);
}

std::optional<std::vector<StackFrame>> LinuxStackCapturer::capture()
{
    CaptureSlot& slot = _slot();
    std::lock_guard held(slot.capture_lock);
    while (::sem_trywait(&slot.recorded) == 0) {
        // a post left by a capture that had given up
    }
    slot.state.store(REQUESTED);
    if (::syscall(SYS_tgkill, ::getpid(), _target_tid, slot.signal_number) != 0) {
        slot.state.store(IDLE);
        return std::nullopt;
    }
    if (!_wait_recorded(slot, CAPTURE_TIMEOUT_MS)) {
        int expected = REQUESTED;
        if (slot.state.compare_exchange_strong(expected, IDLE))
            return std::nullopt;   // the thread never ran the handler
        // The handler is running: it only records addresses, so it ends shortly.
        if (!_wait_recorded(slot, CAPTURE_TIMEOUT_MS))
            return std::nullopt;
    }
    // The handler's store of RECORDED publishes the frames (ThreadSanitizer does not follow sem_clockwait).
    if (slot.state.load(std::memory_order_acquire) != RECORDED)
        return std::nullopt;
    std::vector<std::uintptr_t> addresses;
    for (int i = HANDLER_FRAMES; i < slot.count; ++i)
        addresses.push_back(reinterpret_cast<std::uintptr_t>(slot.frames[i]));
    slot.state.store(IDLE);

    const auto dwfl = _open_dwfl();
    std::vector<StackFrame> frames;
    for (std::size_t i = addresses.size(); i-- > 0;) {
        // Return addresses point after the call; the interrupted frame's is exact.
        const std::uintptr_t lookup = i == 0 ? addresses[i] : addresses[i] - 1;
        frames.push_back(_symbolise(dwfl, lookup));
    }
    return frames;
}
