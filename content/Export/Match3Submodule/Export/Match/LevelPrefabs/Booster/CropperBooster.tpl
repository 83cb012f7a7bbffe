{
 "name": "CropperBooster",
 "root": {
  "components": [
   {
    "type": "Cannon"
   }
  ]
 }
}
