"""A DMOJ checker that shows the whole report: checker-dmoj.cpp run as the bridged checker runs it, with the verdict line as the feedback and every line, the ones that say why included, as the extended feedback.

DMOJ's site keeps 50 characters of a case's feedback, and shows the extended
feedback whole; a bridged checker can fill only the first. To use it, name it
in init.yml with the bridged checker's own args:

    checker:
      name: checker.py
      args:
        files: checker-dmoj.cpp
        lang: CPP17
        type: coci
"""
from dmoj.checkers import bridged


def check(process_output, judge_output, **kwargs):
    result = bridged.check(process_output, judge_output, **kwargs)
    if result is not None and result.feedback:
        result.extended_feedback = result.feedback
        result.feedback = result.feedback.splitlines()[0]
    return result
