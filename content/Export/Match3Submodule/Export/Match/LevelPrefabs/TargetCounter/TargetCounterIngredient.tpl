{
 "name": "TargetCounterIngredient",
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
      100,
      100
     ],
     "anchoredPos": [
      0,
      0
     ]
    }
   },
   {
    "type": "TargetCounterIngredient",
    "fields": {
     "nodeTarget": "Icon",
     "counter": {
      "node": "Number",
      "type": "Label"
     }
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
        72,
        72
       ],
       "anchoredPos": [
        0,
        12
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Match3Submodule/Export/Texture/public/fetureIcon_ingredient",
       "hitTarget": false
      }
     }
    ]
   },
   {
    "name": "Number",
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
        0
       ],
       "sizeDelta": [
        0,
        40
       ],
       "anchoredPos": [
        0,
        14
       ]
      }
     },
     {
      "type": "Label",
      "fields": {
       "text": "",
       "fontSize": 36,
       "alignment": 4,
       "color": [
        1,
        1,
        1,
        1
       ]
      }
     }
    ]
   },
   {
    "name": "CompleteBG",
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
        56,
        56
       ],
       "anchoredPos": [
        18,
        -18
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/goal_done",
       "hitTarget": false
      }
     }
    ],
    "active": false
   }
  ]
 }
}
