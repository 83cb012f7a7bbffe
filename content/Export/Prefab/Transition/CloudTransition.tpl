{
  "name": "CloudTransition",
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
      }
    ],
    "children": [
      {
        "name": "Skeleton",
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
            "type": "Skeleton",
            "fields": {
              "animations": [
                "enter",
                "exit"
              ],
              "durations": [
                0.8,
                0.8
              ],
              "skins": [
                "default",
                "night"
              ],
              "initialSkinName": "default"
            }
          }
        ]
      }
    ]
  }
}
