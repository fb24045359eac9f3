#pragma once
// The readers of the options, each changing the request as its option says;
// a refusal comes back with its code, code 0 when the option was taken.
// /R, /W and the help switches are the command line's own business.

#include "list_option_word.h"
#include "list_request.h"

ListMessageCode TakeListOption(ListRequest& request, const OptionWord& word);

ListMessageCode TakeSwitch(ListRequest& request, const OptionWord& word);
ListMessageCode TakeErrorOption(ErrorOptions& errors, const OptionWord& word);
ListMessageCode TakeVerboseOption(VerboseOption& verbose, const OptionWord& word);
ListMessageCode TakeLogOption(LogOption& log, const OptionWord& word);
ListMessageCode TakeTrashOption(TrashOption& trash, const OptionWord& word);
ListMessageCode TakeSizeOption(RecordSize& size, const OptionWord& word);
ListMessageCode TakeBeginOption(BeginOnLine& begin, const OptionWord& word);
ListMessageCode TakeFieldOption(std::vector<KeyField>& keys, const OptionWord& word);
ListMessageCode TakeDelimiterOption(Delimiters& delimiters, const OptionWord& word);
ListMessageCode InvalidHelpOption(const OptionWord& word);

// The name after /L, /T, /R or /W as typed, without a leading '='.
std::string_view NamePart(const OptionWord& word);
