#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the sources is translated in every language file.

Runs lupdate, as the build's update_translations does, on a copy of each .ts file in a scratch
folder, so that a text added to the sources and not yet in a file shows up as unfinished, then
reads the copies with an XML parser. Fails, naming each text, when one is unfinished or empty,
or when a translation loses what the program fills in or the keyboard needs: the placeholders
%1..%9 and %n, the mnemonic (&), the line breaks and the spaces at either end.

Usage: TranslationsCheck.py LUPDATE SOURCE_LIST SCRATCH_FOLDER TS_FILE... [-- LUPDATE_OPTION...]
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(re.findall(r'%(?:\d+|n)', text))


def mnemonics(text):
    return len(re.findall(r'&(?!&)[^\s&]', text.replace('&&', '')))


def edges(text):
    return (text[:len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def problems_of(source, translation):
    found = []
    if placeholders(source) != placeholders(translation):
        found.append('placeholders %s, translated %s' %
                     (' '.join(placeholders(source)) or 'none',
                      ' '.join(placeholders(translation)) or 'none'))
    if mnemonics(source) != mnemonics(translation):
        found.append('%d mnemonic(s), translated %d' %
                     (mnemonics(source), mnemonics(translation)))
    if source.count('\n') != translation.count('\n'):
        found.append('%d line break(s), translated %d' %
                     (source.count('\n'), translation.count('\n')))
    if edges(source) != edges(translation):
        found.append('spaces at the ends %r, translated %r' % (edges(source), edges(translation)))
    return found


def text_of(element):
    """The text of an element, with the control characters lupdate writes as <byte value="xd"/>."""
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value').lstrip('x'), 16))
        text += child.tail or ''
    return text


def check(ts_path):
    failures = []
    messages = 0
    for context in ET.parse(ts_path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            messages += 1
            source = text_of(message.find('source'))
            translation = message.find('translation')
            where = '%s: "%s"' % (name, source)
            kind = translation.get('type') if translation is not None else 'missing'
            if kind in ('unfinished', 'missing', 'vanished', 'obsolete'):
                failures.append('%s is %s' % (where, kind))
                continue
            forms = translation.findall('numerusform') or [translation]
            for form in forms:
                text = text_of(form)
                if not text:
                    failures.append('%s has an empty translation' % where)
                for problem in problems_of(source, text):
                    failures.append('%s: %s' % (where, problem))
    return messages, failures


def main(argv):
    options = []
    if '--' in argv:
        options = argv[argv.index('--') + 1:]
        argv = argv[:argv.index('--')]
    lupdate, source_list, scratch = argv[1:4]
    ts_files = argv[4:]
    if not ts_files:
        print('FAIL: no translation file given')
        return 1
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    failed = False
    for ts in ts_files:
        copy = os.path.join(scratch, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        run = subprocess.run([lupdate] + options + ['@' + source_list, '-ts', copy],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print('FAIL: lupdate failed on %s:\n%s' % (ts, run.stdout))
            failed = True
            continue
        messages, failures = check(copy)
        name = os.path.basename(ts)
        if failures:
            failed = True
            print('FAIL: %s, %d of %d texts need work:' % (name, len(failures), messages))
            for failure in failures:
                print('  ' + failure)
        else:
            print('%s: all %d texts translated' % (name, messages))
    if failed:
        print('Update the files with "cmake --build build --target update_translations", then '
              'translate what is unfinished (Qt Linguist: linguist translations/FILE.ts).')
    shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
