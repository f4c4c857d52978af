// What a learner's program may do, set before any of the learner's code
// runs (its static constructors included): it may not start processes,
// signal other processes, or make, change or remove files. The learner's
// code is untrusted input: a fork, a fork bomb or a file written by mistake
// must cost its row and nothing else. The tool sets the limits of time,
// memory, stack and file size (learner_child.h); these are the rest.
//
// Method: a seccomp filter (Linux) refuses the system calls that fork or
// execute (threads are still allowed), signal another process, open a
// file for writing or change the file system, with EPERM or EACCES as if
// the system forbade them; a program that tries goes on and answers, or
// fails as it would on such a system. Where the kernel has no seccomp the
// program runs without the filter: the limits and the tool's killing of the
// program's process group still hold. This is no sandbox for hostile code.
// The sanitized build (--sanitize) needs no call more: its runtimes write
// their reports to a descriptor the tool opened, unsymbolised (no
// symbolizer process), and their leak check, which would start a tracer,
// is off.

#include <cerrno>
#include <cstddef>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace {

#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__))

#if defined(__x86_64__)
constexpr unsigned ARCHITECTURE = AUDIT_ARCH_X86_64;
#else
constexpr unsigned ARCHITECTURE = AUDIT_ARCH_AARCH64;
#endif

class Filter {
   public:
    void load(unsigned offset) {
        add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset));
    }
    void allow() {
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    void refuse(int error) {
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & 0xffff)));
    }
    // The call number is loaded: refuses the call with error.
    void refuseCall(long call, int error) {
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
        refuse(error);
    }
    enum Test { WHEN_SET, UNLESS_SET, UNLESS_EQUAL };
    // The call, refused when its argument number argument (the low 32 bits)
    // has a bit of value set (WHEN_SET), has none of them (UNLESS_SET) or
    // is not value (UNLESS_EQUAL), and else allowed.
    void refuseWhen(long call, unsigned argument, unsigned value, Test test, int error) {
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 4));
        load(static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * argument));
        if (test == WHEN_SET) {
            add(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, value, 0, 1));
        } else {
            add(BPF_JUMP(BPF_JMP | (test == UNLESS_SET ? BPF_JSET : BPF_JEQ) | BPF_K, value, 1, 0));
        }
        refuse(error);
        allow();
    }
    // Loads the call's number; on x86-64, a call of its 32-bit ABI (x32)
    // ends the program.
    void loadCall() {
        load(offsetof(seccomp_data, nr));
#if defined(__x86_64__)
        add(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
#endif
    }
    // Another architecture's calls (a 32-bit call from this program) are
    // not this filter's to judge: they end the program.
    void requireArchitecture() {
        load(offsetof(seccomp_data, arch));
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ARCHITECTURE, 1, 0));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    }
    bool install() {
        sock_fprog program = {static_cast<unsigned short>(code_.size()), code_.data()};
        return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
    }

   private:
    void add(sock_filter instruction) {
        code_.push_back(instruction);
    }
    std::vector<sock_filter> code_;
};

__attribute__((constructor(101))) void guard() {
    const unsigned self = static_cast<unsigned>(getpid());
    const unsigned writes = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
    Filter filter;
    filter.requireArchitecture();
    filter.loadCall();
    // Processes: threads are clone with CLONE_THREAD; the C library falls
    // back from clone3, which cannot be inspected, to clone.
#ifdef SYS_clone3
    filter.refuseCall(SYS_clone3, ENOSYS);
#endif
    filter.refuseWhen(SYS_clone, 0, CLONE_THREAD, Filter::UNLESS_SET, EPERM);
    filter.refuseCall(SYS_execve, EPERM);
    filter.refuseCall(SYS_execveat, EPERM);
    filter.refuseCall(SYS_setsid, EPERM);
    filter.refuseCall(SYS_setpgid, EPERM);
    filter.refuseCall(SYS_ptrace, EPERM);
    // Signals to itself only (raise and abort signal the process itself).
    filter.refuseWhen(SYS_kill, 0, self, Filter::UNLESS_EQUAL, EPERM);
    filter.refuseWhen(SYS_tgkill, 0, self, Filter::UNLESS_EQUAL, EPERM);
    filter.refuseCall(SYS_tkill, EPERM);
    // Files: opened to read only, and the file system left as it is.
    filter.refuseWhen(SYS_openat, 2, writes, Filter::WHEN_SET, EACCES);
#ifdef SYS_openat2
    filter.refuseCall(SYS_openat2, ENOSYS);
#endif
    for (long call : {SYS_unlinkat, SYS_renameat2, SYS_mkdirat, SYS_linkat, SYS_symlinkat,
                      SYS_fchmodat, SYS_fchownat, SYS_truncate, SYS_mknodat, SYS_socket}) {
        filter.refuseCall(call, EACCES);
    }
#if defined(__x86_64__)
    filter.refuseCall(SYS_fork, EPERM);
    filter.refuseCall(SYS_vfork, EPERM);
    filter.refuseWhen(SYS_open, 1, writes, Filter::WHEN_SET, EACCES);
    for (long call : {SYS_creat, SYS_unlink, SYS_rename, SYS_renameat, SYS_mkdir, SYS_rmdir,
                      SYS_link, SYS_symlink, SYS_chmod, SYS_chown, SYS_lchown, SYS_mknod}) {
        filter.refuseCall(call, EACCES);
    }
#endif
    filter.allow();
    filter.install();
}

#endif

}  // namespace
