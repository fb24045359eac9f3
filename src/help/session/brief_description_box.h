#pragma once
// The brief description in the lower box (rows 20 to 24), kept up to date as
// the bar moves by blanking only what the new description does not cover.
#include "help/session/brief_descriptions.h"
#include "help/session/help_session.h"

// previousTopic 0: the box is empty.
void ShowBriefDescription(const HelpSession& session, int topic, int previousTopic);
void WriteBriefDescription(const HelpSession& session, const BriefDescription& description,
                           DescriptionKind previousKind);
void ClearBriefArea(DescriptionKind previousKind, bool newHasDefault);
