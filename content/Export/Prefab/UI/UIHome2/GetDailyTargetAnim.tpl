{
 "name": "GetDailyTargetAnim",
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
      160,
      160
     ],
     "anchoredPos": [
      0,
      0
     ]
    }
   }
  ],
  "children": [
   {
    "name": "Icon",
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
        96,
        96
       ],
       "anchoredPos": [
        0,
        10
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Match3Submodule/Export/Texture/public/fetureIcon_rocket",
       "hitTarget": false
      }
     }
    ]
   },
   {
    "name": "Text",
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
        140,
        50
       ],
       "anchoredPos": [
        0,
        -56
       ]
      }
     },
     {
      "type": "Label",
      "fields": {
       "text": "X1",
       "fontSize": 32,
       "alignment": 4,
       "color": [
        1,
        1,
        1,
        1
       ],
       "hitTarget": false
      }
     }
    ]
   }
  ]
 }
}
