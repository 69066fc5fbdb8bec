// The built program, run as a player or a script would run it: bad options, outputs that cannot be
// written whole, signals in the middle of a run, and a FIFO where the save should be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/audio/wav_file.hpp"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that WAV bytes arrive unchanged. A file that cannot be opened yields an empty
// string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// One run of the hygiene program, its standard output and error going to files.
class Program {
  public:
    // Forks: the parent keeps the child's pid and returns, while the child redirects its output
    // and becomes the program. A child whose exec fails leaves with 127, so it never runs on as a
    // second copy of the tests. The object does not reap the child by itself; that takes a call to
    // Wait.
    Program(const std::vector<std::string>& args, const fs::path& dir, const std::string& stdoutPath = "")
        : err_(dir / "stderr") {
        const std::string out = stdoutPath.empty() ? (dir / "stdout").string() : stdoutPath;
        pid_ = ::fork();
        if (pid_ != 0) return;
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Truncation matters because the looping tests reuse one folder: otherwise text from a
        // longer earlier run would remain behind the new text.
        const int e = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        std::vector<char*> argv{const_cast<char*>(HYGIENE_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(HYGIENE_BINARY, argv.data());
        ::_exit(127);
    }
    /// The exit status, or minus the signal that killed it; a run that hangs is killed after a few
    /// minutes and fails the test.
    int Wait() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(4);
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child is still running; once it has ended, the
        // call reaps it and fills status.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                ADD_FAILURE() << "the program hung";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // An exit with 2 gives 2, and a death by SIGKILL, signal 9, gives -9, so a crash cannot
        // pass for an exit status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    // Names the child only until Wait has reaped it; afterwards the system may reuse the number.
    [[nodiscard]] pid_t Pid() const { return pid_; }
    // Complete only after Wait, since the child may still be writing.
    [[nodiscard]] std::string Errors() const { return Slurp(err_); }

  private:
    fs::path err_;
    pid_t pid_ = -1;
};

// Gives each test its own folder, named by process id and test name so that tests running in
// parallel do not share files, and removes it afterwards.
class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        dir = fs::temp_directory_path() / ("hygiene_program_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    ~ProgramTest() override { fs::remove_all(dir); }
    /// A headless run of the program with its own data folder, plus `args`.
    std::vector<std::string> Headless(std::vector<std::string> args) const {
        std::vector<std::string> all = {"--headless", "--data-dir", (dir / "data").string()};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    // An empty or cut-off report makes parse throw, which fails the test.
    nlohmann::json Report() const { return nlohmann::json::parse(Slurp(dir / "report.json")); }
    fs::path dir;
};

TEST_F(ProgramTest, EachBadValueEndsWithOneLineAndStatus2) {
    // Each message is text that standard error must contain, often just its start.
    // 18446744073709551615 is 2^64 - 1, so the seed one higher overflows 64 bits. The 48695 s
    // limit agrees with a 32-bit byte count at 44100 two-byte samples a second: 4294967295 / 88200
    // is about 48695.8.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds above 0"},
        {{"--seconds", "inf"}, "--seconds: 'inf' is not"},
        {{"--seconds", "-1"}, "--seconds: '-1' is not"},
        {{"--seconds", "0"}, "--seconds: '0' is not"},
        {{"--seconds", "3e38"}, "--seconds: '3e38' is not"},
        {{"--seconds", "ten"}, "--seconds: 'ten' is not"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not"},
        {{"--seed", "12abc"}, "--seed: '12abc' is not"},
        {{"--scene", "99"},
         "--scene: '99' is no scene; give an index from 0 to 5 or one of Splash, MenuScene"},
        {{"--scene", "Cozinha"}, "--scene: 'Cozinha' is no scene"},
        {{"--scene", "-1"}, "--scene: '-1' is no scene"},
        {{"--report", ""}, "--report: needs a file name"},
        {{"--report"}, "--report"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--audio-capture", "long.wav", "--seconds", "50000"},
         "--audio-capture: 50000 s of sound do not fit in one WAV file (at most 48695 s)"},
    };
    for (const auto& [args, message] : cases) {
        Program p(Headless(args), dir);
        EXPECT_EQ(p.Wait(), 2) << args[0];
        const std::string err = p.Errors();
        EXPECT_NE(err.find(message), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    }
    // The relative name resolves in the directory the child inherits from the test, and the
    // refused run must not have created the file there.
    EXPECT_FALSE(fs::exists("long.wav"));
}

TEST_F(ProgramTest, GoodValuesAtTheirLimitsRun) {
    Program p(Headless({"--seed", "18446744073709551615", "--seconds", "0.001", "--scene", "MenuScene2",
                        "--report", (dir / "report.json").string()}),
              dir);
    // Stops here on failure, because there may be no report to parse.
    ASSERT_EQ(p.Wait(), 0) << p.Errors();
    const auto report = Report();
    EXPECT_EQ(report["frames"], 1) << "the shortest run is one frame";
    EXPECT_EQ(report["final_scene"], "MenuScene2");
    EXPECT_GE(report["frame_ms"]["p99"].get<double>(), report["frame_ms"]["median"].get<double>());
}

TEST_F(ProgramTest, AnOutputThatCannotBeWrittenWholeFailsTheRun) {
    const std::string missing = (dir / "no" / "such" / "folder" / "out").string();
    // /dev/full opens but refuses writes for lack of space, while the missing folder makes the
    // open itself fail, so both stages of output are covered.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--report", "/dev/full"}, "--report: cannot write '/dev/full': No space left on device"},
        {{"--report", missing}, "--report: cannot write"},
        {{"--screenshot", "/dev/full"}, "SaveScreenshot: cannot write '/dev/full'"},
        {{"--screenshot", missing + ".png"}, "SaveScreenshot: cannot write"},
        {{"--audio-capture", "/dev/full"}, "Audio: the capture file could not be completed"},
        {{"--audio-capture", missing + ".wav"}, "Audio: cannot write the capture file"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> all = {"--seconds", "0.5", "--scene", "MenuScene"};
        all.insert(all.end(), args.begin(), args.end());
        Program p(Headless(all), dir);
        EXPECT_EQ(p.Wait(), 1) << args[1];
        EXPECT_NE(p.Errors().find(message), std::string::npos) << p.Errors();
    }
    // A report named - goes to standard output, which is /dev/full here.
    Program toStdout(Headless({"--seconds", "0.5", "--report", "-"}), dir, "/dev/full");
    EXPECT_EQ(toStdout.Wait(), 1);
    EXPECT_NE(toStdout.Errors().find("--report: cannot write the report to standard output"),
              std::string::npos);
}

TEST_F(ProgramTest, SigtermAndSigintEndARunWithACompleteReportAndWav) {
    for (const int sig : {SIGTERM, SIGINT}) {
        const fs::path wav = dir / "sound.wav";
        // Otherwise the second round would find the first round's finished file and signal its
        // program too early.
        fs::remove(wav);
        Program p(Headless({"--seconds", "40000", "--scene", "HandWashing", "--autoplay", "--report",
                            (dir / "report.json").string(), "--audio-capture", wav.string()}),
                  dir);
        // Signalled once the sound is on its way to the file, in the middle of the run.
        for (int i = 0; i < 60000 && (!fs::exists(wav) || fs::file_size(wav) < 64 * 1024); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::kill(p.Pid(), sig);
        EXPECT_EQ(p.Wait(), 0) << "a quit request, not a crash: " << p.Errors();

        const auto report = Report();
        const long long frames = report["frames"];
        EXPECT_GT(frames, 0);
        // 40000 s at 60 frames a second would be 2400000 frames, so a smaller count shows that the
        // signal cut the run short.
        EXPECT_LT(frames, 40000LL * 60);
        int stopped = 0;
        for (const auto& line : report["log"])
            stopped += line.get<std::string>().find(
                           sig == SIGTERM ? "Stopped by SIGTERM" : "Stopped by SIGINT") != std::string::npos;
        EXPECT_EQ(stopped, 1);

        const std::string bytes = Slurp(wav);
        ASSERT_GT(bytes.size(), 44u);
        auto u32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            std::memcpy(&v, bytes.data() + at, 4);
            return v;
        };
        // The size at offset 4 leaves out the first 8 bytes, and the one at offset 40 leaves out
        // the whole 44-byte header. A file of 100044 bytes must therefore hold 100036 and 100000.
        EXPECT_EQ(u32(4), bytes.size() - 8) << "the header's sizes describe the whole file";
        EXPECT_EQ(u32(40), bytes.size() - 44);
        // Each frame accounts for 44100 / 60 = 735 samples, so 100 frames need 73500, give or take
        // one.
        EXPECT_NEAR(static_cast<double>(ReadWav(wav.string()).samples.size()),
                    static_cast<double>(frames) * 44100.0 / 60.0, 1.0);
    }
}

TEST_F(ProgramTest, AFifoWhereTheSaveShouldBeDoesNotHangTheGame) {
    const fs::path save = dir / "data" / "save.gd";
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // plain open of the save would hang the program until Wait gives up.
    ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0);
    Program p(
        Headless({"--seconds", "1", "--scene", "MenuScene2", "--report", (dir / "report.json").string()}),
        dir);
    ASSERT_EQ(p.Wait(), 0) << p.Errors();
    const auto report = Report();
    int said = 0;
    for (const auto& line : report["log"])
        said += line.get<std::string>().find("SaveManager: cannot read") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(fs::is_fifo(save)) << "left as it was";
}

}  // namespace
