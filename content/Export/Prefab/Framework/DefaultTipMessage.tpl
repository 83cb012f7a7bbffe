{
  "name": "DefaultTipMessage",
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
            520,
            90
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "TipMessage"
      }
    ],
    "children": [
      {
        "name": "bg",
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
            "type": "Image",
            "fields": {
              "color": [
                1,
                1,
                1,
                1
              ],
              "hitTarget": false,
              "sprite": "Texture/UI/tip"
            }
          }
        ],
        "children": [
          {
            "name": "Text",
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
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 30,
                  "alignment": 4
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
