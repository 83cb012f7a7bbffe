{
 "name": "HammerBooster",
 "root": {
  "components": [
   {
    "type": "GloveBooster"
   }
  ]
 }
}
