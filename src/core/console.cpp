#include "core/console.h"

#include "core/gbk.h"
#include "core/log_sink.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>

namespace qz::core {

bool consoleIsGbk() {
    static const bool gbk = [] {
        const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
        if (!locale)
            return false;
        const std::string codePage = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return codePage == "GBK" || codePage == "GB2312" || codePage == "GB18030";
    }();
    return gbk;
}

std::string forGbkConsole(std::string_view text) {
    if (const auto gbk = utf8ToGbk(text); gbk && gbkToUtf8(*gbk) == text)
        return *gbk;
    if (const auto readable = gbkToUtf8(text))
        log(LogLevel::Warning, kScriptTag, "Don't use gbk string: '" + *readable + "'");
    return std::string(text);
}

void print(std::string_view text) {
    const std::string line = (consoleIsGbk() ? forGbkConsole(text) : std::string(text)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace qz::core
