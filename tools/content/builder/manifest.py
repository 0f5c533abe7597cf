"""The lines of a picture manifest. A line is a path and a description; all the series in its braces advance
together, so that one line can declare several pictures. Imports nothing of the builder, so that tests can read
the manifests with it."""

import re
import shlex

_BRACES = re.compile(r"\{([^{}]*(?:,|\.\.)[^{}]*)\}")


def _series(text):
    span = re.fullmatch(r"(\d+)\.\.(\d+)", text)
    if not span:
        return text.split(",")
    return [str(number).zfill(len(span[1])) for number in range(int(span[1]), int(span[2]) + 1)]


def expand(line):
    """The words of each picture that a line declares: its path, then its description. ValueError when the
    series on the line are not equally long."""
    words = shlex.split(re.sub(r"(^\s*#|\s#\s).*", "", line))
    lengths = {len(_series(text)) for word in words for text in _BRACES.findall(word)} or {1}
    if len(lengths) > 1:
        raise ValueError("the series on a line must be equally long")
    return [[_BRACES.sub(lambda braces: _series(braces[1])[index], word) for word in words]
            for index in range(lengths.pop() if words else 0)]
