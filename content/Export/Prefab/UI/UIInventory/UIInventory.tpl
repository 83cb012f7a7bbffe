{
 "name": "UIInventory",
 "root": {
  "name": "UIInventory",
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
    "type": "BaseUI",
    "fields": {
     "HasBgMask": false,
     "m_AnimationType": 0
    }
   }
  ],
  "children": [
   {
    "name": "root",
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
     }
    ],
    "children": [
     {
      "name": "Title",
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
          600,
          100
         ],
         "anchoredPos": [
          0,
          420
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "Items",
         "fontSize": 64,
         "alignment": 4,
         "color": [
          1,
          1,
          1,
          1
         ],
         "hitTarget": false
        }
       },
       {
        "type": "UITextLanguage",
        "fields": {
         "langKey": "items",
         "text": {
          "node": "root/Title",
          "type": "Label"
         }
        }
       }
      ]
     }
    ]
   }
  ]
 }
}
