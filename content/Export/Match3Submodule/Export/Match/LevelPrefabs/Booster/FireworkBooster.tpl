{
 "name": "FireworkBooster",
 "root": {
  "components": [
   {
    "type": "FireworkBooster"
   }
  ]
 }
}
