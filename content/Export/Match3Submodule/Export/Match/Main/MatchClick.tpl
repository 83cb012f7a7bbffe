{"name": "MatchClick", "root": {"components": [{"type": "MatchClickRule", "fields": {"combinations": [13, 9, 12, 7, 11, 5]}}]}}
