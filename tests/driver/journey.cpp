/*
 * Executes scripts one statement at a time. run() sends each statement to a loop, a branch or the
 * command table, after filling in the variables as they stand at that moment. Errors that the game
 * logs meanwhile collect in mPendingErrors, and the check before the next statement turns them
 * into a failure of the step that has just ended. Exceptions pick up the line that failed and then
 * each statement around it on their way out.
 */
#include "driver/journey.h"

#include "core/console.h"
#include "core/format.h"
#include "core/json.h"
#include "core/strings.h"
#include "driver/conditions.h"
#include "driver/probe.h"
#include "interface/layout_mgr.h"
#include "interface/sound.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace qz::driver {
namespace {

constexpr double kDefaultPatience = 10;
constexpr int kMostRounds = 1000;
constexpr std::size_t kDeepestInclude = 16;
/// A request goes out, its answer comes back, and a popup that this queues opens.
constexpr int kSettlingFrames = 3;

/// A failure that already names its line.
struct PlacedError : JourneyError {
    using JourneyError::JourneyError;
};

// Division rounds down, also below zero: 7 / 2 gives 3 and -7 / 2 gives -4.
double calculate(double left, const std::string& operation, double right) {
    if (operation == "+" || operation == "-")
        return operation == "+" ? left + right : left - right;
    if (operation == "*" || operation == "/")
        return operation == "*" ? left * right : std::floor(left / right);
    throw JourneyError(format("'%s' is not one of + - * /", operation));
}

} // namespace

// The listener only stores the text. Throwing is left to checkErrors(), between steps, so that the
// game code which logs the error is not interrupted.
Journey::Journey(HeadlessClient& game, JourneyOptions options)
    : mGame(game), mOptions(std::move(options)), mErrorListener([this](const core::LogLine& line) {
          if (line.level == core::LogLevel::Error)
              mPendingErrors.push_back(line.text);
      }) {}

void Journey::play(std::string_view source, const std::string& fileName) {
    run(parseScript(source, fileName));
}

void Journey::playFile(const std::string& file) {
    const std::optional<std::string> source = platform::files::readFile(file);
    if (!source)
        throw JourneyError("cannot read " + file);
    // mOpenFiles holds the chain of files being played. Sixteen may be open at once; a file that
    // includes itself ends here instead of exhausting the stack.
    if (mOpenFiles.size() >= kDeepestInclude)
        throw JourneyError("the includes nest too deeply");
    // include() looks for its file beside the last entry, so the file has to be on the list before
    // its first statement runs.
    mOpenFiles.push_back(file);
    play(*source, file);
    mOpenFiles.pop_back();
}

void Journey::run(const std::vector<Statement>& block) {
    for (const Statement& statement : block) {
        const std::string step = statement.place + ": " + statement.text;
        // These two deal with errors that are already pending. A check ahead of them would fail
        // the script before they could claim or allow the error.
        if (!statement.text.starts_with("expect error") && !statement.text.starts_with("allow"))
            checkErrors();
        // Set only after the check, because checkErrors() blames the step in mLastStep, which must
        // still be the previous one there.
        mLastStep = step;
        if (mOptions.verbose)
            core::print(format("%8.2f  %s", mGame.clock().elapsed(), step));
        try {
            run(statement);
        } catch (const PlacedError& error) {
            // The failing line stays on top and each enclosing statement adds a line below it. A
            // tap that fails in a repeat of an included file reads: the tap, within the repeat,
            // within the include.
            throw PlacedError(format("%s\nwithin %s", error.what(), step));
        } catch (const std::exception& error) {
            // The exception leads the report and the errors logged before it follow, as they often
            // tell the cause. The exchange empties the list, so that a later check does not report
            // them again.
            mPendingErrors.insert(mPendingErrors.begin(), error.what());
            throw PlacedError(step + "\n" +
                              core::join(std::exchange(mPendingErrors, {}), "\nERROR "));
        }
    }
}

void Journey::run(const Statement& statement) {
    // Substitution happens on every run of the statement, not at parsing, so a body sees the new
    // counter in each round.
    Words words(substitute(statement.text, mVariables));
    if (words.accept("repeat")) {
        runRepeat(words, statement);
    } else if (words.accept("while")) {
        runWhile(words, statement);
    } else if (words.accept("if")) {
        // Started before the condition is parsed, so that the condition has a running game to read
        // from.
        mGame.client();
        run(parseCondition(words, mGame)().holds ? statement.body : statement.otherwise);
    } else {
        runCommand(words);
    }
    words.finish();
}

void Journey::runCommand(Words& words) {
    // A new command needs an entry here and a member that takes Words&. The words repeat, while
    // and if never get this far, since run() takes them first.
    static const std::map<std::string, Command> commands = {
        {"expect", &Journey::expect},
        {"wait", &Journey::wait},
        {"allow", &Journey::allow},
        {"let", &Journey::let},
        {"include", &Journey::include},
        {"print", &Journey::print},
        {"dump", &Journey::dump},
        {"screenshot", &Journey::screenshot},
        {"filmstrip", &Journey::filmstrip},
        {"tap", &Journey::tap},
        {"hold", &Journey::hold},
        {"drag", &Journey::drag},
        {"press", &Journey::press},
        {"move", &Journey::move},
        {"release", &Journey::release},
        {"wheel", &Journey::wheel},
        {"reveal", &Journey::reveal},
        {"type", &Journey::type},
        {"key", &Journey::key},
        {"shake", &Journey::shake},
        {"platform", &Journey::usePlatform},
        {"seed", &Journey::seed},
        {"restart", &Journey::restart},
        {"open", &Journey::open},
        {"show", &Journey::show},
        {"showcase", &Journey::openShowcase},
        {"set", &Journey::set},
        {"skip", &Journey::skip},
        {"give", &Journey::give},
        {"take", &Journey::take},
        {"finish", &Journey::finish},
        {"push", &Journey::push},
        {"send", &Journey::send},
        {"refuse", &Journey::refuse},
        {"answer", &Journey::answer},
        {"delay", &Journey::delay},
        {"ignore", &Journey::ignore},
        {"drop", &Journey::drop},
        {"server", &Journey::setUpServer},
    };
    const std::string keyword = words.word();
    const auto command = commands.find(keyword);
    if (command == commands.end())
        throw JourneyError(format("'%s' is no command", keyword));
    (this->*command->second)(words);
}

// The counter starts at 1 and keeps its last value after the loop. Nested loops without "as" share
// the name "i": after an inner "repeat 2", the rest of the outer body reads 2. The number of
// rounds does not suffer, because the loop counts in its own variable. A count of 0 runs nothing,
// and 2.5 runs two rounds.
void Journey::runRepeat(Words& words, const Statement& statement) {
    const double rounds = words.number();
    const std::string counter = words.accept("as") ? words.word() : "i";
    for (int round = 1; round <= rounds; ++round) {
        mVariables[counter] = std::to_string(round);
        run(statement.body);
    }
}

void Journey::runWhile(Words& words, const Statement& statement) {
    mGame.client();
    // Parsed once and then evaluated before each round. Variables in the condition were filled in
    // before the loop began, so a let in the body does not change it; only what the condition
    // reads from the game can end the loop.
    const Condition condition = parseCondition(words, mGame);
    for (int round = 0; condition().holds; ++round) {
        // Reached when the body has run 1000 times and the condition holds once more.
        if (round == kMostRounds)
            throw JourneyError(format("it still holds after %d rounds", kMostRounds));
        run(statement.body);
    }
}

// Filters at the time of the check, not when the error is logged. An allow therefore also covers
// an error from the step just before it, and it stays in force for the rest of the journey. Any
// error that contains the allowed text is dropped.
std::vector<std::string>& Journey::pendingErrors() {
    for (const std::string& allowed : mAllowedErrors) {
        std::erase_if(mPendingErrors, [&allowed](const std::string& error) {
            return error.find(allowed) != std::string::npos;
        });
    }
    return mPendingErrors;
}

void Journey::checkErrors() {
    if (!pendingErrors().empty()) {
        constexpr std::size_t kMostReported = 5;
        // Of eight errors the first five are reported and the others are discarded with them.
        mPendingErrors.resize(std::min(mPendingErrors.size(), kMostReported));
        throw PlacedError(mLastStep + "\nERROR " +
                          core::join(std::exchange(mPendingErrors, {}), "\nERROR "));
    }
}

// Draws the line between what came before and what the coming action causes. The sent and received
// lists are emptied, so that conditions on traffic see only messages from here on. The pump runs
// before the clearing, so that what it still moves counts as old. Commands that wait for their
// target must do so before this call, or the traffic of the waiting would be counted as the
// action's.
void Journey::beginAction() {
    mGame.client();
    sound::audio().stopAllEffects();
    mGame.link().pump();
    mGame.link().sent.clear();
    mGame.link().received.clear();
}

void Journey::settle() {
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        mGame.step();
}

std::string Journey::situation() {
    // Asking for the scene would start a client just to describe it.
    if (!mGame.hasStarted())
        return "";
    constexpr std::size_t kRecentLines = 20;
    std::string text;
    const std::vector<core::LogLine>& lines = mGame.log().lines();
    // Starts at most twenty lines from the end: at 30 of 50 lines, at 0 of 7. Taking the minimum
    // first keeps the unsigned subtraction from wrapping. The twenty count lines of every level,
    // though only warnings are shown.
    for (std::size_t i = lines.size() - std::min(lines.size(), kRecentLines); i < lines.size();
         ++i) {
        if (lines[i].level == core::LogLevel::Warning)
            text += "WARN " + lines[i].text + "\n";
    }
    return text + format("On the screen, in the state '%s':\n%s", layout_mgr::state(),
                         probe::outline(mGame.scene()));
}

void Journey::expect(Words& words) {
    mGame.client();
    if (words.accept("error")) {
        const std::string text = words.text();
        const auto mentions = [&text](const std::string& error) {
            return error.find(text) != std::string::npos;
        };
        // One match is enough, and all matches are used up together. Errors that do not match stay
        // pending and fail the next check.
        if (std::erase_if(mPendingErrors, mentions) == 0)
            throw JourneyError("no such error was logged");
        return;
    }
    const Condition condition = parseCondition(words, mGame);
    // Looks once, without letting time pass; "wait until" is the command that retries.
    if (const Verdict verdict = condition(); !verdict.holds)
        throw JourneyError("That is not so. " + verdict.found);
}

void Journey::wait(Words& words) {
    mGame.client();
    if (!words.accept("until")) {
        mGame.wait(words.number());
        return;
    }
    const Condition condition = parseCondition(words, mGame);
    const double patience = words.accept("within") ? words.number() : kDefaultPatience;
    const double deadline = mGame.clock().elapsed() + patience;
    // The condition is tried before any frame runs, so one that already holds costs no time. It is
    // also tried before the deadline is looked at, so the frame that reaches the deadline still
    // counts. Time is that of the stepped clock, not of the machine.
    for (Verdict verdict = condition(); !verdict.holds; verdict = condition()) {
        if (mGame.clock().elapsed() >= deadline)
            throw JourneyError(format("That is not so after %g s. %s", patience, verdict.found));
        mGame.step();
    }
}

void Journey::allow(Words& words) {
    words.require("error");
    allowError(words.text());
}

void Journey::let(Words& words) {
    const std::string name = words.word();
    const bool onlyIfUnset = words.accept("default");
    Value value = isReading(words.peek()) ? parseReading(words, mGame)() : words.value();
    // Works from left to right without precedence: 2 + 3 * 4 becomes 5 * 4, which is 20.
    while (!words.empty()) {
        const double left = Words(value.toString()).number();
        const std::string operation = words.word();
        value = calculate(left, operation, words.number());
    }
    // With "default" the value is still worked out, and can still fail, even when the variable
    // keeps its old one. Variables are text, so a table is kept as JSON.
    if (!onlyIfUnset || !mVariables.contains(name))
        mVariables[name] = value.isTable() ? toJson(value) : value.toString();
}

void Journey::include(Words& words) {
    const std::string name = words.text() + ".steps";
    std::filesystem::path file = mOpenFiles.empty() ? "" : mOpenFiles.back();
    // A file beside the including one wins over a shared one of the same name. With no file open,
    // the name is tried as a relative path first.
    if (!std::filesystem::exists(file.replace_filename(name)))
        file = MOONQUILL_SHARED_STEPS "/" + name;

    const Fields arguments = words.fields();
    // Taken before the arguments are set, to bring back variables that they hide. If n is 1
    // outside and 5 is passed, the file sees 5 and the caller has 1 again afterwards. Other
    // variables that the file sets remain.
    const Variables outer = mVariables;
    for (const Field& argument : arguments)
        mVariables[argument.path] = argument.value.toString();
    playFile(file);
    for (const Field& argument : arguments) {
        // Erased first, because insert would leave an existing entry as it is.
        mVariables.erase(argument.path);
        if (const auto hidden = outer.find(argument.path); hidden != outer.end())
            mVariables.insert(*hidden);
    }
}

void Journey::print(Words& words) {
    mGame.client();
    core::print(isReading(words.peek()) ? parseReading(words, mGame)().dump() : words.text());
}

void Journey::dump(Words& words) {
    const engine::Node* node = probe::find(mGame.scene(), words.empty() ? "" : words.word());
    if (!node)
        throw JourneyError("there is no such control");
    core::print(probe::outline(*node));
}

void Journey::screenshot(Words& words) {
    const std::string name = words.text();
    if (mOptions.pictureFolder.empty()) {
        // Without a folder the director still batches the scene at the design size, but no picture
        // is kept or saved.
        mGame.client().director().batch(platform::kDesignWidth, platform::kDesignHeight);
        return;
    }
    mPictures.push_back({name, mGame.screenshot()});
    // Pushed together with mPictures, so that the same index in both lists belongs to one picture.
    mPicturedStates.push_back(layout_mgr::state());
    savePicture(mPictures.back().bitmap, format("%s/%s.png", mOptions.pictureFolder, name));
}

void Journey::filmstrip(Words& words) {
    const std::string name = words.text();
    const double count = words.numberOr(10);
    const double interval = words.numberOr(0.1);
    std::vector<Picture> frames;
    for (int frame = 0; frame < count; ++frame) {
        if (!mOptions.pictureFolder.empty())
            frames.push_back({format("%s +%.2f s", name, frame * interval), mGame.screenshot()});
        // The time passes even when no pictures are taken, so the following steps meet the game at
        // the same moment with or without a folder. By default that is ten waits of 0.1 s, one
        // second in all, with the last picture labelled +0.90 s.
        mGame.wait(interval);
    }
    if (!frames.empty())
        savePicture(contactSheet(frames), format("%s/%s.film.png", mOptions.pictureFolder, name));
}

} // namespace qz::driver
