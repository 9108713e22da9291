/*
 * Adapts CLI11's help formatter to the look of a manual page. layOutHelp installs the formatter on
 * the app; CLI11 then calls its overrides while it builds the help, and wrapped breaks the
 * descriptions, and the text of other units too.
 */
#include "helplayout.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace corbel::batch {

namespace {

class Formatter : public CLI::Formatter {
public:
    // Empty because make_usage prints the description, which would otherwise appear twice.
    std::string make_description(const CLI::App*) const override { return {}; }

    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        return CLI::Formatter::make_usage(app, std::move(name)) + "\n" + app->get_description() + "\n";
    }

    std::string make_option_name(const CLI::Option* option, bool positional) const override
    {
        std::string names = CLI::Formatter::make_option_name(option, positional);
        // Steps over the comma and the blank just put in.
        for (std::size_t at = 0; (at = names.find(',', at)) != std::string::npos; at += 2) names.insert(at + 1, " ");
        return names;
    }

    std::string make_option_opts(const CLI::Option* option) const override
    {
        return option->get_type_size() == 0 || option->get_type_name().empty() ? std::string()
                                                                               : " " + option->get_type_name();
    }

    std::string make_option_desc(const CLI::Option* option) const override
    {
        return wrapped(option->get_description(), helpWidth - nameWidth);
    }
};

} // namespace

std::string wrapped(const std::string& text, std::size_t width)
{
    std::string out, line;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the blank before the word. A word longer than the width gets a line of its own,
        // uncut.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

void layOutHelp(CLI::App& app)
{
    app.formatter(std::make_shared<Formatter>());
    // The width belongs to the formatter, so it is set on the new one.
    app.get_formatter()->column_width(nameWidth);
}

} // namespace corbel::batch
