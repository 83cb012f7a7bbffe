{
  "name": "GameTargetPanel",
  "root": {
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
          ]
        }
      },
      {
        "type": "GameTargetPanel"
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
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                600,
                160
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
              "hitTarget": true,
              "sprite": "Texture/UI/banner"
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
                    560,
                    120
                  ],
                  "anchoredPos": [
                    0,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 50,
                  "alignment": 4,
                  "color": [
                    1,
                    0.93,
                    0.6,
                    1
                  ]
                }
              },
              {
                "type": "UITextLanguage",
                "fields": {
                  "langKey": "target_des"
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
