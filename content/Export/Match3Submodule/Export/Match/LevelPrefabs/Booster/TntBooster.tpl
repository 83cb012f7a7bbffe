{
 "name": "TntBooster",
 "root": {
  "components": [
   {
    "type": "BombBooster"
   }
  ]
 }
}
