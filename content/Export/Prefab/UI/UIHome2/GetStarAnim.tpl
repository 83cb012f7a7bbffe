{
 "name": "GetStarAnim",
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
      300,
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
    "name": "star1",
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
        -90,
        10
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/star_on",
       "hitTarget": false
      }
     }
    ],
    "active": false
   },
   {
    "name": "star2",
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
        40
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/star_on",
       "hitTarget": false
      }
     }
    ],
    "active": false
   },
   {
    "name": "star3",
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
        90,
        10
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/star_on",
       "hitTarget": false
      }
     }
    ],
    "active": false
   }
  ]
 }
}
