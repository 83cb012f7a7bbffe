{"name": "MatchClick", "root": {"components": [{"type": "MatchClickRule"}]}}
