{
 "name": "Effect_Honey",
 "root": {
  "components": [
   {
    "type": "Rect",
    "fields": {
     "minAnchor": [
      0.5,
      0.5
     ],
     "maxAnchor": [
      0.5,
      0.5
     ],
     "sizeDelta": [
      120,
      120
     ],
     "anchoredPos": [
      0,
      12
     ]
    }
   }
  ],
  "children": [
   {
    "name": "ring",
    "components": [
     {
      "type": "Rect",
      "fields": {
       "minAnchor": [
        0,
        0
       ],
       "maxAnchor": [
        1,
        1
       ],
       "sizeDelta": [
        0,
        0
       ],
       "anchoredPos": [
        0,
        0
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/Effects/disco_target",
       "color": [
        1,
        0.92,
        0.55,
        0.9
       ],
       "hitTarget": false
      }
     }
    ]
   }
  ]
 }
}
