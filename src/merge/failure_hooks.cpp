/*
 * The single hook table; its defaults set no hooks and keep the overwrite question.
 */
#include "failure_hooks.h"

FailureHooks MergeFailureHooks;
