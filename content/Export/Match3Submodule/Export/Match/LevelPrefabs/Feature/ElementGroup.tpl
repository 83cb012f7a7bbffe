{
  "name": "ElementGroup",
  "root": {"components": [{"type": "SlotElementGroup"}]}
}
