"""kwgen: keyword data it must refuse, the order of its tables and the names of its constants."""

import os
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', '..')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'kwgen'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'lrgen'))
import kwgen  # noqa: E402
import lrgen  # noqa: E402


def generate(text):
    """The generated header for keyword data `text`."""
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, 'words.txt')
        header = os.path.join(folder, 'words.h')
        with open(data, 'w', encoding='utf-8') as f:
            f.write(text)
        rows = kwgen.read_data(data)
        kwgen.write_header(rows, 'words.txt', 'zant::words', header)
        with open(header, encoding='utf-8') as f:
            return f.read()


def table(header, name):
    """The words of one generated table, in order."""
    body = header.split(f'inline constexpr Row {name}[] = {{', 1)[1].split('};', 1)[0]
    return [line.split('"')[1] for line in body.strip().splitlines()]


class Refused(unittest.TestCase):
    def test_bad_rows(self):
        cases = {
            'missing kind': 'SELECT 301\n',
            'unknown kind': 'SELECT 301 reserved\n',
            'code not a number': 'SELECT x ttKeyWord\n',
            'reserved code': 'SELECT 256 ttKeyWord\n',
            'code beyond 16 bits': 'SELECT 40000 ttKeyWord\n',
            'name needed': '@@X 1148 ttIdentifier\n',
            'not ASCII': 'S\u00c9LECT 301 ttKeyWord\n',
            'same name twice': 'SELECT 301 ttKeyWord\nselect 302 ttKeyWord\n',
            'same word twice': 'SELECT 301 ttKeyWord\nselect 302 ttKeyWord OTHER\n',
        }
        for what, text in cases.items():
            with self.subTest(what):
                with self.assertRaises(kwgen.DataError):
                    generate(text)


class Tables(unittest.TestCase):
    def test_order_and_split(self):
        header = generate('# words\n'
                          'IDENT 264 token\n'
                          'VARCHAR2 383 ttIdentifier\n'
                          'READONLY 1089 ttIdentifier\n'
                          'READ_ONLY 1025 ttIdentifier\n'
                          'VARCHAR 382 ttIdentifier\n'
                          'A1 400 ttKeyWord\n'
                          'AB 401 ttKeyWord\n'
                          '@@PACKET_ERRORS 1166 ttIdentifier SYSVAR_PACKET_ERRORS\n'
                          '@@PACK_SENT 1165 ttIdentifier SYSVAR_PACK_SENT\n')
        # "_" before digits, digits before letters, a word before its extensions.
        self.assertEqual(table(header, 'keywords'),
                         ['A1', 'AB', 'READ_ONLY', 'READONLY', 'VARCHAR', 'VARCHAR2'])
        self.assertEqual(table(header, 'systemVariables'), ['PACK_SENT', 'PACKET_ERRORS'])

    def test_constant_names(self):
        header = generate('NULL 666 ttKeyWord\nIN 656 ttKeyWord\nIDENT 264 token\n'
                          '@@ERROR 1153 ttIdentifier SYSVAR_ERROR\n')
        for line in ('NULL_KW = 666;', 'IN_KW = 656;', 'IDENT = 264;', 'SYSVAR_ERROR = 1153;'):
            self.assertIn(line, header)
        self.assertEqual(table(header, 'keywords'), ['IN', 'NULL'])


class SharedWithTheGrammarTool(unittest.TestCase):
    """The grammar tool reads the same keyword data: both must give a token the same name."""

    def test_same_clashing_names(self):
        self.assertEqual(kwgen.CLASHING_NAMES, lrgen.CLASHING_NAMES)

    def test_dialect_data_reads_alike(self):
        path = os.path.join(ROOT, 'engine', 'dialects', 'mssql', 'mssql_keywords.txt')
        ours = {r.name: r.code for r in kwgen.read_data(path)}
        self.assertEqual(lrgen.read_keywords(path), ours)


if __name__ == '__main__':
    unittest.main()
