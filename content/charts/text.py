"""The downloaded string table: every key the charts and screens use, in the five languages."""

LANGUAGES = ("ko", "en", "ja", "zhcht", "pt")


class StringTable:
    """Collects keys with their five texts; a key given twice must carry the same texts."""

    def __init__(self):
        self.rows = {}

    def add(self, key, ko, en, ja, zhcht, pt):
        texts = (ko, en, ja, zhcht, pt)
        old = self.rows.get(key)
        if old is not None and old != texts:
            raise ValueError(f"string key {key} is given twice with different texts")
        self.rows[key] = texts
        return key

    def add_all(self, entries):
        """Adds a dict of key -> (ko, en, ja, zhcht, pt)."""
        for key, texts in entries.items():
            self.add(key, *texts)

    def chart(self):
        return [dict(LocalstringID=key, **dict(zip(LANGUAGES, texts))) for key, texts in sorted(self.rows.items())]

