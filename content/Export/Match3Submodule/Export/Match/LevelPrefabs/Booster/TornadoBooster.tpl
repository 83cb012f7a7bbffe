{
 "name": "TornadoBooster",
 "root": {
  "components": [
   {
    "type": "TornadoBooster"
   }
  ]
 }
}
