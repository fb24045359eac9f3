/*
 * Catalogues the extended description of each of the 27 topics, indexed by topic number less one.
 * Single pages and sequences carry their titles and help-text file names. Long texts and the
 * editor help carry only their form and bottom row, and no-description entries carry nothing.
 * DescriptionPageText turns one page into its title and the lines found under its file name.
 */
#include "help/content/extended_descriptions.h"

#include "help/content/help_texts.h"
#include "help/session/topic_table.h"

namespace {

using enum DescriptionForm;

constexpr ExtendedDescription NoDescription{None, {}, 0, 0};

constexpr ExtendedDescription Single(std::string_view title, std::string_view file, int lines) {
  // The box's bottom row grows with the line count: up to 7 lines ends on row 11, up to 14 on row
  // 18, and more on row 25. Overview's 21 lines give 25, and Log File's 7 give 11.
  return {SinglePage, {{{title, file, lines}}}, 1, lines <= 7 ? 11 : (lines <= 14 ? 18 : 25)};
}

// The catalogue by topic number; the long texts and the editor help have
// their own tables.
const std::array<ExtendedDescription, TopicCount> Descriptions{{
    Single("Overview", "topic01_overview", 21),
    NoDescription,
    Single("File 1 Compare", "topic03_file1_compare", 7),
    Single("Begin on Line", "topic04_begin_on_line", 7),
    NoDescription,
    NoDescription,
    {PageSequence,
     {{{"No Halt on Error", "topic07_no_halt_on_error", 14},
       {"Out of Sequence Test", "topic07_out_of_sequence_test", 14},
       {"More on Errors", "topic07_more_on_errors", 14}}},
     3,
     18},
    {LongText, {}, 0, 18},
    NoDescription,
    NoDescription,
    Single("Keep Duplicates", "topic11_keep_duplicates", 7),
    Single("Log File", "topic12_log_file", 7),
    Single("Merge Delimiters", "topic13_merge_delimiters", 14),
    NoDescription,
    Single("Overwrite Prompt", "topic15_overwrite_prompt", 7),
    NoDescription,
    Single("Read Configuration File", "topic17_read_config_file", 7),
    {PageSequence,
     {{{"Record Size", "topic18_record_size", 14},
       {"Record Size and Errors", "topic18_record_size_and_errors", 14}}},
     2,
     18},
    Single("Trash File", "topic19_trash_file", 7),
    NoDescription,
    NoDescription,
    Single("List Utility", "topic22_list_utility", 1),
    Single("TWYNEPRO Mascots", "topic23_mascots", 1),
    {EditorHelp, {}, 0, 25},
    {LongText, {}, 0, 25},
    {LongText, {}, 0, 25},
    Single("About", "topic27_about", 14),
}};

}  // namespace

const ExtendedDescription& ExtendedDescriptionOf(int topic) { return Descriptions[topic - 1]; }

PageText DescriptionPageText(const ExtendedDescription& description, int page) {
  const DescriptionPage& p = description.pages[page - 1];
  // A file name with no help text gives the page an empty set of lines.
  return {p.title, HelpTextLines(p.file)};
}
