{"name": "TargetCounterColor", "root": {
  "components": [{"type": "TargetCounterColor", "fields": {"nodeTarget": "Icon"}}],
  "children": [{"name": "Icon"}]}}
