{
 "name": "WeightBooster",
 "root": {
  "components": [
   {
    "type": "Anchor"
   }
  ]
 }
}
