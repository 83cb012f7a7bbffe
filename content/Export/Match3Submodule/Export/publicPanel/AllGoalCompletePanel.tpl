{
  "name": "AllGoalCompletePanel",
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
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "AllGoalCompletePanel"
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
                680,
                180
              ],
              "anchoredPos": [
                0,
                80
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": true,
              "sprite": "Texture/UI/ribbon"
            }
          }
        ],
        "children": [
          {
            "name": "AllCompleteText",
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
                    480,
                    110
                  ],
                  "anchoredPos": [
                    0,
                    8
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
                    1,
                    1,
                    1
                  ]
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
